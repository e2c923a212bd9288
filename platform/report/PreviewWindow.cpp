#include "platform/report/PreviewWindow.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Dialogs.h"

namespace platform::report {

PreviewWindow::PreviewWindow(std::shared_ptr<const ReportDocument> document, QWidget* parent)
    : platform::ui::Form(parent), document_(std::move(document)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->addAction(QStringLiteral("|<"), this, &PreviewWindow::firstPage)
        ->setToolTip(QStringLiteral("Primeira página"));
    bar->addAction(QStringLiteral("<"), this, &PreviewWindow::previousPage)
        ->setToolTip(QStringLiteral("Página anterior"));
    pageLabel_ = new QLabel(bar);
    bar->addWidget(pageLabel_);
    bar->addAction(QStringLiteral(">"), this, &PreviewWindow::nextPage)
        ->setToolTip(QStringLiteral("Próxima página"));
    bar->addAction(QStringLiteral(">|"), this, &PreviewWindow::lastPage)
        ->setToolTip(QStringLiteral("Última página"));
    bar->addSeparator();
    bar->addAction(QStringLiteral("+"), this, &PreviewWindow::zoomIn)
        ->setToolTip(QStringLiteral("Aumentar"));
    bar->addAction(QStringLiteral("-"), this, &PreviewWindow::zoomOut)
        ->setToolTip(QStringLiteral("Diminuir"));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Imprimir"), this, [this] {
        QString error;
        bool cancelled = false;
        if (!print(error, &cancelled) && !cancelled)
            platform::ui::msgBox(error, platform::ui::MsgIcon::Exclamation);
    });
    bar->addAction(QStringLiteral("Exportar PDF"), this, [this] {
        QString error;
        bool cancelled = false;
        if (!exportPdf(error, &cancelled) && !cancelled)
            platform::ui::msgBox(error, platform::ui::MsgIcon::Exclamation);
    });
    bar->addAction(QStringLiteral("Atualizar"), this, &PreviewWindow::refreshRequested);
    layout->addWidget(bar);
    auto* splitter = new QSplitter(this);
    groupTree_ = new QTreeWidget(splitter);
    groupTree_->header()->hide();
    groupTree_->setColumnCount(1);
    connect(groupTree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) showPage(item->data(0, Qt::UserRole).toInt());
    });
    scroll_ = new QScrollArea(splitter);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageView_ = new QLabel(scroll_);
    scroll_->setWidget(pageView_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({160, 640});
    layout->addWidget(splitter);
    groupTree_->hide();
    fillGroupTree();
    render();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setDocument(std::shared_ptr<const ReportDocument> document) {
    document_ = std::move(document);
    page_ = std::clamp(page_, 0, std::max(0, pageCount() - 1));
    fillGroupTree();
    render();
}

void PreviewWindow::setGroupTreeVisible(bool visible) {
    groupTreeWanted_ = visible;
    groupTree_->setVisible(visible);
}

bool PreviewWindow::isGroupTreeVisible() const { return groupTreeWanted_; }

// Nested by group level: a group's entry lies under the entry of the group around it.
void PreviewWindow::fillGroupTree() {
    const QSignalBlocker blocker(groupTree_);
    groupTree_->clear();
    if (!document_) return;
    QList<QTreeWidgetItem*> open;  // the latest entry of each level
    for (const ReportGroup& group : document_->groups) {
        const int level = int(group.path.size()) - 1;
        if (level < 0) continue;
        open.resize(level);
        QTreeWidgetItem* item = level == 0 || !open.value(level - 1)
                                    ? new QTreeWidgetItem(groupTree_)
                                    : new QTreeWidgetItem(open[level - 1]);
        item->setText(0,
                      group.path.last().isEmpty() ? QStringLiteral("(vazio)") : group.path.last());
        item->setData(0, Qt::UserRole, group.page);
        open.append(item);
    }
    groupTree_->expandAll();
}

bool PreviewWindow::exportPdf(QString& error, bool* cancelled) {
    if (cancelled) *cancelled = false;
    if (!document_) {
        error = QStringLiteral("Não há relatório para exportar.");
        return false;
    }
    platform::ui::FileRequest request;
    request.title = QStringLiteral("Exportar PDF");
    request.filter = QStringLiteral("Arquivo PDF (*.pdf)|*.pdf");
    request.fileName = QFileInfo(document_->name).completeBaseName() + QStringLiteral(".pdf");
    QString path = platform::ui::getSaveFileName(request);
    if (path.isEmpty()) {
        error = QStringLiteral("Exportação cancelada.");
        if (cancelled) *cancelled = true;
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    return writePdf(*document_, path, error);
}

int PreviewWindow::pageCount() const { return document_ ? int(document_->pages.size()) : 0; }

void PreviewWindow::showPage(int index) {
    page_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    render();
}

void PreviewWindow::setZoom(double factor) {
    zoom_ = std::clamp(factor, 0.25, 4.0);
    render();
}

QPrinter& PreviewWindow::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

bool PreviewWindow::print(QString& error, bool* cancelled) {
    if (cancelled) *cancelled = false;
    if (!document_) {
        error = QStringLiteral("Não há relatório para imprimir.");
        return false;
    }
    return choosePrinterAndPrint(*document_, printer(), error, windowTitle(), cancelled);
}

void PreviewWindow::render() {
    pageLabel_->setText(
        QStringLiteral(" %1 / %2 ").arg(pageCount() ? page_ + 1 : 0).arg(pageCount()));
    if (!document_ || pageCount() == 0) {
        pageView_->clear();
        return;
    }
    // Points to screen pixels at 96 dpi, times the zoom.
    const double scale = zoom_ * 96.0 / 72.0;
    const QSize size = (document_->pageSize * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    document_->paintPage(painter, page_);
    painter.end();
    pageView_->setPixmap(QPixmap::fromImage(image));
    pageView_->resize(size);
}

PreviewWindow* showPreview(std::shared_ptr<const ReportDocument> document, QMdiArea* area,
                           const QString& caption) {
    auto* window = new PreviewWindow(std::move(document));  // owned by the area / deletes itself
    window->setCaption(caption);
    window->setDeleteOnUnload(true);
    if (area) {
        platform::ui::addToMdiArea(*area, *window);
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showForm();
    return window;
}

}  // namespace platform::report
