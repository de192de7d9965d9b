#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <vector>

namespace mv38::ui {

// Cells of a grid with one fixed heading row (row 0), addressed the way the channel list counts
// them: row n belongs to record number n, column 0 holds the row labels.
class GridCells : public QAbstractTableModel {
    Q_OBJECT
public:
    GridCells(int rows, int columns, QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    QColor Foreground(int row, int column) const;
    void SetForeground(int row, int column, const QColor& color);
    QColor Background(int row, int column) const;
    void SetBackground(int row, int column, const QColor& color);
    // Empties every cell and forgets every colour.
    void Clear();

    // Grid row 0 is the view's heading; rows 1.. are the view's rows 0..
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // While held, changes are collected and the view is told once at the end.
    void BeginBatch();
    void EndBatch();

private:
    struct Cell {
        QString text;
        QColor foreground;
        QColor background;
    };
    Cell& At(int row, int column) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    const Cell& At(int row, int column) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    void Changed(int row, int column);

    int rows_;
    int columns_;
    std::vector<Cell> cells_;
    int batchDepth_ = 0;
};

// The channel list widget: the cells above in a table view whose heading stays in place.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(int rows, int columns, QWidget* parent = nullptr);

    GridCells& Cells() { return cells_; }
    const GridCells& Cells() const { return cells_; }
    QString TextMatrix(int row, int column) const { return cells_.Text(row, column); }

    // The current cell in grid numbering (row 1.., column 0..).
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int column);

    void SetColWidthTwips(int column, int twips);
    int ColWidthTwips(int column) const;
    void SetHeadingHeightTwips(int twips);

signals:
    // A double-click or Enter on a cell, in grid numbering; row 0 is the heading.
    void CellActivated(int row, int column);
    // Ctrl+C, Ctrl+X and Ctrl+V as 'C', 'X' and 'V'; Delete as 'D'.
    void ClipboardKey(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    GridCells cells_;
};

}  // namespace mv38::ui
