#pragma once
// How many rows a result grid holds, in a small line right under it, on the right: "Nenhuma linha",
// "1 linha", "12.345 linhas". It reads the row count the grid shows, which is its data set's record count
// (nothing is walked), and follows it: after Apply, when a filter or a master changes what the set
// shows, when the set is closed (then it says nothing: there is no result to count). The kit gives one
// to every grid it makes (ReportWindow::resultGrid); the batch mode writes nothing of it.

#include <QLabel>

class DataGrid;

// The count's wording.
QString textoLinhas(int linhas);

class RowCount : public QLabel {
    Q_OBJECT
public:
    // Named "lblinhas_" followed by the grid's name.
    RowCount(DataGrid *grid, QWidget *parent);

    DataGrid *grid() const { return grid_; }

    // Puts the count right under its grid, in the layout that holds the grid: under the stack when the
    // grid is one page of a stacked widget (a grid and its chart), as that stack's count. False, and the
    // count is left hidden, when the grid stands in no box layout.
    bool placeUnderGrid();

private:
    void follow();

    DataGrid *grid_;
    bool placed_ = false;
    int shown_ = -2; // the count the text says; -1: the set is closed
};
