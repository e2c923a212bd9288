#pragma once

#include <memory>

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

class QLabel;
class QScrollArea;
class QToolBar;

namespace platform::report {

// The report on screen: one page at a time, with first/previous/next/last, zoom in/out and a
// print button that asks for a printer through the dialog seam.
class PreviewWindow : public platform::ui::Form {
    Q_OBJECT
public:
    explicit PreviewWindow(std::shared_ptr<const ReportDocument> document,
                           QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const ReportDocument& document() const { return *document_; }
    void setDocument(std::shared_ptr<const ReportDocument> document);

    int pageIndex() const { return page_; }
    int pageCount() const;
    void showPage(int index);  // clamped to the pages there are
    void firstPage() { showPage(0); }
    void previousPage() { showPage(page_ - 1); }
    void nextPage() { showPage(page_ + 1); }
    void lastPage() { showPage(pageCount() - 1); }

    double zoom() const { return zoom_; }
    void setZoom(double factor);  // 0.25 .. 4
    void zoomIn() { setZoom(zoom_ * 1.25); }
    void zoomOut() { setZoom(zoom_ / 1.25); }

    // Prints through the seam's printer dialog; false with error when cancelled (*cancelled
    // set) or failed.
    bool print(QString& error, bool* cancelled = nullptr);
    // The printer used by print(); the caller may preset it.
    QPrinter& printer();

signals:
    // Asks the owner to rebuild the report (the runner's refresh).
    void refreshRequested();

private:
    void render();

    std::shared_ptr<const ReportDocument> document_;
    std::unique_ptr<QPrinter> printer_;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageView_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    int page_ = 0;
    double zoom_ = 1.0;
};

// Opens a preview as a child window of area (or a top-level window when area is null) and shows
// it. The window deletes itself when closed.
PreviewWindow* showPreview(std::shared_ptr<const ReportDocument> document, QMdiArea* area,
                           const QString& caption);

}  // namespace platform::report
