#pragma once
// The preview window: the pages as they will print, opened maximised at 100 %, with page
// navigation (buttons, PgUp/PgDn, Home/End), zoom, save (PDF proposed) and print. It lays out and
// paints only the page it shows, keeping the last few it painted for quick turning back.

#include "document.h"

#include <QDialog>
#include <QPixmap>

#include <deque>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace report {

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // The pages must outlive the window.
    explicit PreviewWindow(PageSource &pages, QWidget *parent = nullptr);
    explicit PreviewWindow(Document doc, QWidget *parent = nullptr);

    int currentPage() const { return page_; } // 0-based
    int zoom() const { return zoom_; }        // per cent
    void showPage(int page);
    void setZoom(int percent);
    // Asks for a file name (PDF proposed, in the folder of the last save) and writes the document there,
    // saying where in the status line; false when not written.
    bool save();
    void print();

    // Replaces the save dialog (tests): given the proposed name and filter, returns the chosen
    // name or empty for cancel. An empty function restores the dialog.
    using SaveAsk = std::function<QString(const QString &proposed, const QString &filter)>;
    static void setSaveAsk(SaveAsk ask);

private:
    void build();
    void render();
    QPixmap sheet();
    void message(const QString &text);

    std::optional<Document> doc_;           // a document the window was given
    std::optional<DocumentPages> docPages_; // read from it
    PageSource *pages_;
    int pageCount_ = 0;
    struct Painted {
        int page, zoom;
        QPixmap pixmap;
    };
    std::deque<Painted> painted_; // the last pages painted, the newest first
    int page_ = 0;
    int zoom_ = 100;
    QScrollArea *scroll_;
    QLabel *sheet_;
    QLabel *status_;
    QLabel *saved_; // where the last save wrote the listing
};

// Opens the preview maximised and returns when the user closes it.
void showPreview(PageSource &pages, QWidget *parent = nullptr);

} // namespace report
