#pragma once
// The preview window: the pages as they will print, opened maximised at 100 %, with page
// navigation (buttons, PgUp/PgDn, Home/End), zoom, save (PDF proposed) and print.

#include "document.h"

#include <QDialog>

#include <functional>

class QLabel;
class QScrollArea;

namespace report {

class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PreviewWindow(Document doc, QWidget *parent = nullptr);

    int currentPage() const { return page_; } // 0-based
    int zoom() const { return zoom_; }        // per cent
    void showPage(int page);
    void setZoom(int percent);
    // Asks for a file name (PDF proposed) and writes the document there; false when not written.
    bool save();
    void print();

    // Replaces the save dialog (tests): given the proposed name and filter, returns the chosen
    // name or empty for cancel. An empty function restores the dialog.
    using SaveAsk = std::function<QString(const QString &proposed, const QString &filter)>;
    static void setSaveAsk(SaveAsk ask);

  private:
    void render();
    void message(const QString &text);

    Document doc_;
    int page_ = 0;
    int zoom_ = 100;
    QScrollArea *scroll_;
    QLabel *sheet_;
    QLabel *status_;
};

// Opens the preview maximised and returns when the user closes it.
void showPreview(const Document &doc, QWidget *parent = nullptr);

} // namespace report
