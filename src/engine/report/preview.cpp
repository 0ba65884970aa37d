/*
 * PreviewWindow is a dialog that shows one page at a time as an image inside a scroll area, with a
 * bar of buttons and key shortcuts that all call showPage, setZoom, save, print or accept. Each
 * change of page or zoom goes through render, which takes the picture from sheet(): either one of
 * the last four painted or a new paint of the page at the current zoom. Saving writes a PDF
 * through writePdf, and printing goes through printWithDialog. The save-dialog replacement and the
 * last save folder are function-local statics, so every window in the process shares them.
 */
#include "preview.h"

#include <QGuiApplication>
#include <QScreen>

#include "paint.h"
#include "pdfwriter.h"
#include "printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace report {

namespace {

// The replacement for the save dialog, shared by every window; it stays empty unless setSaveAsk
// has given one, and an empty one means the real dialog.
PreviewWindow::SaveAsk &saveAsk() {
    static PreviewWindow::SaveAsk ask;
    return ask;
}

// The folder the last listing was saved in: the next save starts there (the working folder at first).
QString &lastFolder() {
    static QString folder;
    return folder;
}

// The button is parented to the window and placed on the bar in the order of the calls.
QPushButton *button(QWidget *parent, QHBoxLayout *bar, const QString &text, const QString &tip) {
    auto *b = new QPushButton(text, parent);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus); // the keys stay with the page view
    bar->addWidget(b);
    return b;
}

} // namespace

// This replaces the shared function, so it affects windows already open as well as later ones.
void PreviewWindow::setSaveAsk(SaveAsk ask) {
    saveAsk() = std::move(ask);
}

PreviewWindow::PreviewWindow(PageSource &pages, QWidget *parent) : QDialog(parent), pages_(&pages) {
    build();
}

// The document is moved into the window first and the pages are then read from that stored copy,
// so pages_ points at the window's own member and lives exactly as long as the window.
PreviewWindow::PreviewWindow(Document doc, QWidget *parent) : QDialog(parent), doc_(std::move(doc)) {
    pages_ = &docPages_.emplace(*doc_);
    build();
}

void PreviewWindow::build() {
    // The count is read once here; every navigation step and the status line use this copy.
    pageCount_ = pages_->pageCount();
    setWindowTitle(QStringLiteral("Visualização - %1").arg(pages_->caption()));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto *bar = new QHBoxLayout;
    // Each entry is a label, a tooltip and its action; the bar shows them in this order, before
    // the status and saved labels.
    const struct {
        const char *text, *tip;
        std::function<void()> action;
    } buttons[] = {
        {"<<", "Primeira página (Home)", [this] { showPage(0); }},
        {"<", "Página anterior (PgUp)", [this] { showPage(page_ - 1); }},
        {">", "Próxima página (PgDn)", [this] { showPage(page_ + 1); }},
        {">>", "Última página (End)", [this] { showPage(pageCount_ - 1); }},
        {"-", "Reduzir", [this] { setZoom(zoom_ - 25); }},
        {"100%", "Tamanho real", [this] { setZoom(100); }},
        {"+", "Ampliar", [this] { setZoom(zoom_ + 25); }},
        {"Salvar", "Salvar em PDF", [this] { save(); }},
        {"Imprimir", "Imprimir", [this] { print(); }},
        {"Fechar", "Fechar a visualização (Esc)", [this] { accept(); }},
    };
    for (const auto &b : buttons)
        connect(button(this, bar, QString::fromUtf8(b.text), QString::fromUtf8(b.tip)), &QPushButton::clicked,
                this, b.action);
    status_ = new QLabel(this);
    bar->addWidget(status_);
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("salvo"));
    bar->addWidget(saved_);
    bar->addStretch();

    // The label gets no parent here because setWidget hands it to the scroll area, which then owns
    // it.
    sheet_ = new QLabel;
    sheet_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(sheet_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    // The same page moves as the navigation buttons, bound to keys; the shortcuts belong to the
    // window, so they work whichever child has focus.
    const std::pair<int, std::function<void()>> keys[] = {
        {Qt::Key_PageDown, [this] { showPage(page_ + 1); }},
        {Qt::Key_PageUp, [this] { showPage(page_ - 1); }},
        {Qt::Key_Home, [this] { showPage(0); }},
        {Qt::Key_End, [this] { showPage(pageCount_ - 1); }},
    };
    for (const auto &[key, action] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, action);

    setWindowState(windowState() | Qt::WindowMaximized);
    render();
}

void PreviewWindow::showPage(int page) {
    // With no pages the upper bound is max(0, -1) = 0, so the page stays 0. A request equal to the
    // current page, such as PgUp on the first page (-1 clamped to 0), returns without painting
    // again.
    page = std::clamp(page, 0, std::max(0, pageCount_ - 1));
    if (page == page_)
        return;
    page_ = page;
    render();
}

void PreviewWindow::setZoom(int percent) {
    // The buttons step by 25, so at 400 the next "+" asks for 425, which clamps back to 400 and
    // changes nothing.
    percent = std::clamp(percent, 25, 400);
    if (percent == zoom_)
        return;
    zoom_ = percent;
    render();
}

void PreviewWindow::render() {
    const QPixmap pixmap = sheet();
    sheet_->setPixmap(pixmap);
    sheet_->resize(pixmap.size());
    // page_ is 0-based, so the status line adds 1.
    status_->setText(QStringLiteral("Página %1 de %2   %3 %").arg(page_ + 1).arg(pageCount_).arg(zoom_));
}

// The page shown, painted at the zoom, or taken from the last few painted.
QPixmap PreviewWindow::sheet() {
    // A cached picture is only reused for the same page at the same zoom; a hit does not move it
    // to the front, so entries drop out in the order they were painted.
    constexpr size_t Kept = 4;
    for (const Painted &p : painted_)
        if (p.page == page_ && p.zoom == zoom_)
            return p.pixmap;
    const QSizeF mm = pages_->setup().pageSize();
    // At a logical 96 dpi and 100 % this is 96 / 25.4 ≈ 3.78 dots per mm, so an A4 page of 210 ×
    // 297 mm becomes 794 × 1123 pixels; at 200 % it becomes 1587 × 2245.
    const double dotsPerMm = logicalDpiX() / 25.4 * zoom_ / 100.0;
    QImage image(QSize(qRound(mm.width() * dotsPerMm), qRound(mm.height() * dotsPerMm)),
                 QImage::Format_RGB32);
    // Point sizes follow the image's resolution, so the zoom scales the texts with the page.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    // This only fails when there are no pages: page_ is then 0 and the sheet stays blank white.
    if (page_ < pageCount_) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPage(painter, *pages_, page_, dotsPerMm);
    }
    painted_.push_front({page_, zoom_, QPixmap::fromImage(image)});
    if (painted_.size() > Kept)
        painted_.pop_back();
    return painted_.front().pixmap;
}

bool PreviewWindow::save() {
    // The file name proposed is the pages' name with .pdf, placed in the last save folder once a
    // save has succeeded.
    const QString name = pages_->name() + QStringLiteral(".pdf");
    const QString proposed = lastFolder().isEmpty() ? name : QDir(lastFolder()).filePath(name);
    const QString filter = QStringLiteral("Arquivo PDF (*.pdf)");
    const QString path =
        saveAsk() ? saveAsk()(proposed, filter)
                  : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar relatório"), proposed, filter);
    // An empty answer is a cancel: nothing is written and the status line keeps its text.
    if (path.isEmpty())
        return false;
    if (!writePdf(*pages_, path)) {
        message(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\" !").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // The folder is remembered only after a successful write, so a failed or cancelled save leaves
    // the next proposal where it was.
    lastFolder() = QFileInfo(path).absolutePath();
    saved_->setText(
        QStringLiteral("   Salvo em %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return true;
}

void PreviewWindow::print() {
    // An empty result means either printed or cancelled, so only real failures show a warning.
    const QString error = printWithDialog(*pages_, this);
    if (!error.isEmpty())
        message(error);
}

void PreviewWindow::message(const QString &text) {
    QMessageBox::warning(this, QStringLiteral("Relatórios"), text);
}

void showPreview(PageSource &pages, QWidget *parent) {
    PreviewWindow window(pages, parent);
    // Maximised by its state, not shown first: a window already visible when exec() runs is not modal.
    // The screen's size as well, for a display without a window manager to honour the state.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    // exec blocks until the window is closed; the window lives on this stack frame and is
    // destroyed on return.
    window.exec();
}

} // namespace report
