#pragma once

#include <memory>

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

class QLabel;
class QScrollArea;
class QToolBar;
class QTreeWidget;

namespace platform::report {

// The report on screen: one page at a time, with first/previous/next/last, zoom in/out, a print
// button that asks for a printer and an export to a PDF file that asks for its name, both through
// the dialog seam. A preview needs no printer. The group tree, when shown, lists the report's
// groups; choosing one shows its page.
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

    // Asks for a file name through the seam and writes the report there as PDF; false with
    // error when cancelled (*cancelled set) or failed.
    bool exportPdf(QString& error, bool* cancelled = nullptr);

    void setGroupTreeVisible(bool visible);
    bool isGroupTreeVisible() const;
    QTreeWidget* groupTree() const { return groupTree_; }

signals:
    // Asks the owner to rebuild the report (the runner's refresh).
    void refreshRequested();

private:
    void render();
    void fillGroupTree();

    std::shared_ptr<const ReportDocument> document_;
    std::unique_ptr<QPrinter> printer_;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageView_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QTreeWidget* groupTree_ = nullptr;
    bool groupTreeWanted_ = false;
    int page_ = 0;
    double zoom_ = 1.0;
};

// Opens a preview as a child window of area (or a top-level window when area is null) and shows
// it. The window deletes itself when closed.
PreviewWindow* showPreview(std::shared_ptr<const ReportDocument> document, QMdiArea* area,
                           const QString& caption);

}  // namespace platform::report
