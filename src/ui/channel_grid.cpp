/*
 * Holds a grid of cell texts and colours in one flat vector and shows it through a Qt table view
 * whose horizontal heading is grid row 0. GridCells stores rows times columns cells row by row,
 * and its model interface hides row 0 from the body, so each view row is one less than its grid
 * row. Each setter reports its change either as a heading change or as a cell change. BeginBatch
 * and EndBatch wrap bulk edits in a single model reset. ChannelGrid owns the model, fixes the
 * layout, and turns keys and double-clicks into signals in grid numbering.
 */
#include "ui/channel_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/twips.h"

namespace mv38::ui {

// rows counts the heading row as well, so a grid showing 3 channel rows is built with rows of 4.
GridCells::GridCells(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

// An out-of-range position gives an empty string and never touches the vector.
QString GridCells::Text(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
    return At(row, column).text;
}

// An out-of-range write is dropped, and no change is reported.
void GridCells::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    At(row, column).text = text;
    Changed(row, column);
}

// Row and column must lie inside the grid, because the colour accessors index the vector without
// the range check that Text and SetText make.
QColor GridCells::Foreground(int row, int column) const { return At(row, column).foreground; }

void GridCells::SetForeground(int row, int column, const QColor& color) {
    At(row, column).foreground = color;
    Changed(row, column);
}

QColor GridCells::Background(int row, int column) const { return At(row, column).background; }

void GridCells::SetBackground(int row, int column, const QColor& color) {
    At(row, column).background = color;
    Changed(row, column);
}

// Inside the batch the fill raises no per-cell signals, and the single reset at the end makes the
// view reread everything.
void GridCells::Clear() {
    BeginBatch();
    std::fill(cells_.begin(), cells_.end(), Cell{});
    EndBatch();
}

// Batches nest, so only the outermost call starts a model reset, and a Clear inside a caller's
// batch adds no second reset. Each call must be paired with EndBatch.
void GridCells::BeginBatch() {
    if (batchDepth_++ == 0) beginResetModel();
}

void GridCells::EndBatch() {
    if (--batchDepth_ == 0) endResetModel();
}

// While a batch is open, the coming reset covers the change. Otherwise grid row 0 becomes heading
// section column and grid row r becomes model row r-1; for example, SetText(3, 2, ...) signals
// dataChanged on model index (2, 2).
void GridCells::Changed(int row, int column) {
    if (batchDepth_ > 0) return;
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex cell = index(row - 1, column);
        emit dataChanged(cell, cell);
    }
}

// The heading row is taken off, so a grid of 11 rows shows 10 body rows, and child indexes have no
// rows, which keeps the table flat.
int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int GridCells::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

namespace {

// data and headerData both use this, so heading and body render alike, and an invalid colour
// yields an empty variant so the view keeps its own palette.
QVariant CellRole(const QString& text, const QColor& foreground, const QColor& background, int role) {
    switch (role) {
        case Qt::DisplayRole:
            // Headings break their line with CR LF; the view wants a bare line feed.
            return QString(text).replace("\r\n", "\n");
        case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignCenter);
        case Qt::ForegroundRole: return foreground.isValid() ? QVariant(foreground) : QVariant();
        case Qt::BackgroundRole: return background.isValid() ? QVariant(background) : QVariant();
        default: return {};
    }
}

}  // namespace

// Model row 0 is grid row 1, the first record.
QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell& cell = At(index.row() + 1, index.column());
    return CellRole(cell.text, cell.foreground, cell.background, role);
}

// Vertical heading requests are refused, since only the horizontal heading row has content.
QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_) return {};
    const Cell& cell = At(0, section);
    return CellRole(cell.text, cell.foreground, cell.background, role);
}

// Cells can be selected but are never editable, which matches the view's NoEditTriggers.
Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Row heights are fixed at the font height plus 6 pixels, and heading sections are fixed and not
// clickable. A double-click on a heading section reports row 0 through the same signal that body
// cells use.
ChannelGrid::ChannelGrid(int rows, int columns, QWidget* parent) : QTableView(parent), cells_(rows, columns, this) {
    setModel(&cells_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) { emit CellActivated(0, column); });
}

// With no current cell, Row gives 1 and Col gives 0, the first record's label cell.
int ChannelGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 1; }

int ChannelGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

// Grid row 0 has no model row, so it yields an invalid index.
void ChannelGrid::SetCurrentCell(int row, int column) { setCurrentIndex(cells_.index(row - 1, column)); }

// A width of zero or less hides the column, and a later positive width shows it again.
void ChannelGrid::SetColWidthTwips(int column, int twips) {
    if (twips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    setColumnWidth(column, TwipsToPixels(*this, twips));
}

// A hidden column reports 0, so SetColWidthTwips(c, 0) followed by this call gives back 0.
int ChannelGrid::ColWidthTwips(int column) const {
    return isColumnHidden(column) ? 0 : PixelsToTwips(*this, columnWidth(column));
}

void ChannelGrid::SetHeadingHeightTwips(int twips) {
    horizontalHeader()->setFixedHeight(TwipsToPixels(*this, twips));
}

// Enter and Return activate the current cell rather than passing to the view.
void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit CellActivated(Row(), Col());
        return;
    }
    // Delete pressed with any modifier goes on to the table view.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit ClipboardKey('D');
        return;
    }
    // Ctrl alone: Shift or Alt held as well makes it no clipboard key.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)) ==
        Qt::ControlModifier) {
        // Ctrl+Shift+C fails the mask test above and reaches the table view unchanged, as does
        // Ctrl with any other letter.
        switch (event->key()) {
            case Qt::Key_C: emit ClipboardKey('C'); return;
            case Qt::Key_X: emit ClipboardKey('X'); return;
            case Qt::Key_V: emit ClipboardKey('V'); return;
            default: break;
        }
    }
    QTableView::keyPressEvent(event);
}

// This replaces the base handler entirely, so a double-click never starts editing, and a
// double-click on empty space below the rows does nothing.
void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid()) return;
    setCurrentIndex(cell);
    emit CellActivated(cell.row() + 1, cell.column());
}

}  // namespace mv38::ui
