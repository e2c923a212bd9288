#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

// An indexed set of controls of one kind, as the forms address them (txtCampos(3)). Indices may
// have gaps. The array does not own its controls: their Qt parent does; a control destroyed
// elsewhere leaves the array.
//
// Events are connected once for the whole set and carry the element's index:
//     fields.connect(&TextBox::keyPress, [](int index, int& keyAscii) { ... });
// and reach elements added or loaded later too. The handler may take fewer trailing arguments
// than the signal (for QAbstractButton::clicked, (int index) is enough).
template <class T>
class ControlArray {
    static_assert(std::is_base_of_v<QWidget, T>, "a control array holds widgets");

public:
    using Factory = std::function<T*(QWidget* parent)>;

    // `parent` receives the elements load() makes when no element exists to take it from.
    explicit ControlArray(QWidget* parent = nullptr)
        : parent_(parent), guard_(std::make_unique<QObject>()) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Puts a control the form built at `index`. False when the index is taken.
    bool add(int index, T* control) {
        prune();
        if (!control || elements_.count(index)) return false;
        elements_[index] = Element{control, control};
        QObject::connect(
            control, &QObject::destroyed, guard_.get(),
            [this, index, object = static_cast<QObject*>(control)] { forget(index, object); });
        for (const auto& wire : wiring_) wire(index, control);
        return true;
    }

    // Makes a new element at `index` (with the factory, or `new T(parent)`), in the container of
    // the lowest element, hidden until the form shows it. nullptr when the index is taken.
    T* load(int index) {
        prune();
        if (elements_.count(index)) return nullptr;
        QWidget* container =
            elements_.empty() ? parent_ : elements_.begin()->second.get()->parentWidget();
        T* control = factory_ ? factory_(container) : new T(container);
        if (!control) return nullptr;
        control->setVisible(false);
        add(index, control);
        return control;
    }

    // Removes an element and deletes it once control returns to the event loop, so a form may
    // unload an element from inside that element's own event.
    bool unload(int index) {
        prune();
        auto it = elements_.find(index);
        if (it == elements_.end()) return false;
        T* control = it->second.get();
        elements_.erase(it);
        control->hide();
        control->deleteLater();
        return true;
    }

    void setFactory(Factory factory) { factory_ = std::move(factory); }

    T* at(int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.get();
    }
    T* operator[](int index) const { return at(index); }
    bool contains(int index) const { return at(index) != nullptr; }

    int count() const { return static_cast<int>(live().size()); }
    bool isEmpty() const { return count() == 0; }
    // Bounds of the indices in use; 0 and -1 for an empty array, so a loop from the lower to the
    // upper bound runs no turn.
    int lowerBound() const {
        const auto indices = live();
        return indices.empty() ? 0 : indices.front();
    }
    int upperBound() const {
        const auto indices = live();
        return indices.empty() ? -1 : indices.back();
    }
    std::vector<int> indices() const { return live(); }

    // The elements in index order: for (auto [index, control] : fields.items()).
    std::vector<std::pair<int, T*>> items() const {
        std::vector<std::pair<int, T*>> result;
        for (const auto& [index, element] : elements_)
            if (T* control = element.get()) result.emplace_back(index, control);
        return result;
    }

    // Calls f(index, control) for each element in index order.
    template <class F>
    void forEach(F&& f) const {
        for (int index : live()) f(index, at(index));
    }

    // Wires a signal of every element, present and future, to handler(index, args...). The
    // connections end with the array, or earlier with `context` when one is given.
    template <class Base, class... Args, class F>
    void connect(void (Base::*signal)(Args...), F handler, QObject* context = nullptr) {
        static_assert(std::is_base_of_v<Base, T>, "the signal belongs to another class");
        QPointer<QObject> receiver = context ? context : guard_.get();
        auto wire = [signal, handler, receiver](int index, T* control) {
            if (!receiver) return;
            QObject::connect(control, signal, receiver.data(), [handler, index](Args... args) {
                if constexpr (std::is_invocable_v<F, int, Args...>)
                    handler(index, std::forward<Args>(args)...);
                else
                    handler(index);
            });
        };
        for (int index : live()) wire(index, at(index));
        wiring_.push_back(std::move(wire));
    }

private:
    std::vector<int> live() const {
        std::vector<int> result;
        for (const auto& [index, element] : elements_)
            if (element.object) result.push_back(index);
        return result;
    }
    void prune() {
        for (auto it = elements_.begin(); it != elements_.end();)
            it = it->second.object ? std::next(it) : elements_.erase(it);
    }
    // Runs from the element's destroyed signal, when it is no longer a T: compared as objects.
    void forget(int index, const QObject* gone) {
        auto it = elements_.find(index);
        if (it != elements_.end() && (!it->second.object || it->second.object.data() == gone))
            elements_.erase(it);
    }

    QWidget* parent_;
    std::unique_ptr<QObject> guard_;  // context of the array's own connections
    // The element and its watch; the watch is read as a plain object, never cast to T.
    struct Element {
        QPointer<QObject> object;
        T* control = nullptr;
        T* get() const { return object ? control : nullptr; }
    };
    std::map<int, Element> elements_;
    std::vector<std::function<void(int, T*)>> wiring_;
    Factory factory_;
};

}  // namespace platform::ui
