/*
 * Lays widgets out in a grid stored row by row and keeps one selected cell, which gets the keys
 * and the focus. Measure asks the cells for their natural sizes; Layout then hands out corners and
 * stretched widths, and needs the table's own place and width set beforehand. Keys, clicks and
 * paging move the selection through Select, which may run handlers that destroy the table, so code
 * that goes on afterwards holds a TS_Watch or touches no members. Nested tables are ordinary cells
 * and recurse through the same calls.
 */
#include "textui/ts_table.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "platform/keys.h"

namespace tw {
namespace {

struct Tracks {
  std::vector<int> widths;
  std::vector<int> heights;
};

int CellCount(const TS_Table& table) { return static_cast<int>(table.cells.size()); }

// Rounds up so that a partly filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
// rows. TS_InitTable keeps the divisor at 1 or more.
int RowCount(const TS_Table& table) {
  return (CellCount(table) + table.columns - 1) / table.columns;
}

TS_Point PlaceOf(const TS_Table& table, int index) {
  return {index % table.columns, index / table.columns};
}

// Null for an empty cell and for a place outside the table.
TS_Widget* WidgetAt(const TS_Table& table, TS_Point place) {
  const int index = place.y * table.columns + place.x;
  // The column needs its own check: in 3 columns, {3, 0} would otherwise give index 3, the cell at
  // {0, 1}.
  if (place.x < 0 || place.x >= table.columns || place.y < 0 || index >= CellCount(table)) {
    return nullptr;
  }
  return table.cells[index].get();
}

bool IsSeparator(const TS_Widget* widget) { return dynamic_cast<const TS_Separator*>(widget); }

// More than a query: asking a nested table whether it is selectable may move that table's own
// selection.
bool CanSelect(const TS_Table& table, TS_Point place) {
  TS_Widget* widget = WidgetAt(table, place);
  return widget && widget->visible && widget->Selectable();
}

// The old widget may finish an edit as it loses the focus, so the table may be gone afterwards.
void Select(TS_Table& table, TS_Point place) {
  const TS_Watch watch(table);
  TS_Widget* old = WidgetAt(table, table.selection);
  // The old widget is looked up first, while the selection still names it. Choosing the same cell
  // again takes no focus away, but still lets FocusChanged bring the cell into line with the
  // table.
  if (std::exchange(table.selection, place) != place) TS_SetWidgetFocus(old, false);
  if (watch) table.FocusChanged();
}

// The selectable cell of a row that is nearest to the selected column; the right side wins a tie.
std::optional<TS_Point> NearestInRow(const TS_Table& table, int row) {
  for (int distance = 0; distance < table.columns; ++distance) {
    for (const int column : {table.selection.x + distance, table.selection.x - distance}) {
      if (CanSelect(table, {column, row})) return TS_Point{column, row};
    }
  }
  return std::nullopt;
}

std::optional<TS_Point> SearchRows(const TS_Table& table, int first_row, int step) {
  for (int row = first_row; row >= 0 && row < RowCount(table); row += step) {
    if (const auto place = NearestInRow(table, row)) return place;
  }
  return std::nullopt;
}

std::optional<TS_Point> SearchSideways(const TS_Table& table, int step) {
  const int row = table.selection.y;
  for (int column = table.selection.x + step; column >= 0 && column < table.columns;
       column += step) {
    if (CanSelect(table, {column, row})) return TS_Point{column, row};
  }
  return std::nullopt;
}

std::optional<TS_Point> ArrowTarget(const TS_Table& table, int key) {
  switch (key) {
    case kKeyDown:
      return SearchRows(table, table.selection.y + 1, +1);
    case kKeyUp:
      return SearchRows(table, table.selection.y - 1, -1);
    case kKeyLeft:
      return SearchSideways(table, -1);
    case kKeyRight:
      return SearchSideways(table, +1);
    default:
      return std::nullopt;
  }
}

// Moves the selection off a cell that cannot hold it. False when that destroyed the table.
bool SettleSelection(TS_Table& table) {
  const TS_Watch watch(table);
  // The search begins with the current cell, so one that can still hold the selection is chosen
  // again. With nothing selectable from this row down, the selection stays.
  if (const auto place = SearchRows(table, table.selection.y, +1)) Select(table, *place);
  return static_cast<bool>(watch);
}

// Leaves every widget at its natural size.
Tracks Measure(const TS_Table& table) {
  Tracks tracks{std::vector<int>(table.columns), std::vector<int>(RowCount(table))};
  for (int i = 0; i < CellCount(table); ++i) {
    TS_Widget* widget = table.cells[i].get();
    if (!widget) continue;
    widget->CalcSize();
    const TS_Point place = PlaceOf(table, i);
    tracks.widths[place.x] = std::max(tracks.widths[place.x], widget->width);
    tracks.heights[place.y] = std::max(tracks.heights[place.y], widget->height);
  }
  return tracks;
}

void PlaceInCell(TS_Widget& widget, TS_Point corner, int column_width) {
  // A left-aligned widget fills its column. Others keep their width: 4 in a column of 10 leaves 6
  // spare, so Center indents by 3 and Right by 6.
  if (widget.align == TS_Align::Left) widget.width = column_width;
  const int indent = TS_AlignmentIndent(widget.align, column_width - widget.width);
  widget.x = corner.x + (IsSeparator(&widget) ? 0 : indent);
  widget.y = corner.y;
  widget.Layout();
}

}  // namespace

TS_Table::TS_Table(int column_count) { TS_InitTable(*this, column_count); }

// May move the selection to the first cell that can hold it, row by row. Nothing of the table is
// read after Select, which may have destroyed it.
bool TS_Table::Selectable() {
  if (CanSelect(*this, selection)) return true;
  for (int i = 0; i < CellCount(*this); ++i) {
    if (CanSelect(*this, PlaceOf(*this, i))) {
      Select(*this, PlaceOf(*this, i));
      return true;
    }
  }
  return false;
}

void TS_Table::CalcSize() {
  const Tracks tracks = Measure(*this);
  width = std::accumulate(tracks.widths.begin(), tracks.widths.end(), 0);
  height = std::accumulate(tracks.heights.begin(), tracks.heights.end(), 0);
}

void TS_Table::Layout() {
  Tracks tracks = Measure(*this);
  if (columns == 1) tracks.widths[0] = width;

  TS_Point corner{x, y};
  for (int row = 0; row < RowCount(*this); ++row) {
    for (int column = 0; column < columns; ++column) {
      if (TS_Widget* widget = WidgetAt(*this, {column, row})) {
        PlaceInCell(*widget, corner, tracks.widths[column]);
      }
      corner.x += tracks.widths[column];
    }
    corner = {x, corner.y + tracks.heights[row]};
  }
}

void TS_Table::Draw() {
  if (!SettleSelection(*this)) return;
  for (const TS_WidgetPtr& widget : cells) {
    if (widget) TS_DrawWidget(*widget);
  }
}

bool TS_Table::KeyPress(int key) {
  // A key typed ahead of the first drawing means what it would have meant after it.
  if (!SettleSelection(*this)) return true;

  const TS_Watch watch(*this);
  // The selected widget goes first, so with nested tables the innermost acts on an arrow key and
  // the outer ones get what it leaves.
  if (CanSelect(*this, selection) && WidgetAt(*this, selection)->KeyPress(key)) return true;
  if (!watch) return true;

  const auto target = ArrowTarget(*this, key);
  if (target) Select(*this, *target);
  return target.has_value();
}

void TS_Table::MousePress(TS_Point cell, int button) {
  for (int i = 0; i < CellCount(*this); ++i) {
    if (!cells[i] || !cells[i]->Contains(cell)) continue;
    // Watches the cell, not the table, because a destroyed table takes its cells with it. The
    // return below keeps the loop from reading them again.
    const TS_Watch widget(*cells[i]);
    if (CanSelect(*this, PlaceOf(*this, i))) Select(*this, PlaceOf(*this, i));
    if (widget) widget->MousePress(cell, button);
    return;
  }
}

void TS_Table::FocusChanged() { TS_SetWidgetFocus(WidgetAt(*this, selection), focused); }

void TS_Table::Append(TS_WidgetPtr widget) {
  // The last cell is read only when the new widget is a separator, which needs a table that
  // already has cells.
  if (IsSeparator(widget.get()) && IsSeparator(cells.back().get())) cells.pop_back();
  if (widget) widget->parent = this;
  cells.push_back(std::move(widget));
}

std::unique_ptr<TS_Table> TS_NewTable(int columns) { return std::make_unique<TS_Table>(columns); }

void TS_InitTable(TS_Table& table, int columns) {
  table.cells.clear();
  table.columns = std::max(columns, 1);
  table.selection = {};
  for (int i = 0; i < table.columns; ++i) table.Append(TS_NewStrut(0, 0));
}

void TS_ClearTable(TS_Table& table) {
  // Keeps just the row of struts. The selected column stays too, so the next search from the top
  // starts near it.
  table.cells.resize(table.columns);
  table.selection.y = 0;
}

void TS_SetColumnWidths(TS_Table& table, std::initializer_list<int> widths) {
  auto width = widths.begin();
  for (int column = 0; column < table.columns; ++column) {
    // The cast relies on the struts that TS_InitTable puts first. Widths {20, 8} in 3 columns set
    // 20, 8 and 0.
    static_cast<TS_Strut&>(*table.cells[column]).min_width = width != widths.end() ? *width++ : 0;
  }
}

bool TS_SelectTableWidget(TS_Table& table, const TS_Widget& widget) {
  const TS_Watch watch(table);
  for (int i = 0; i < CellCount(table); ++i) {
    auto* nested = dynamic_cast<TS_Table*>(table.cells[i].get());
    if (table.cells[i].get() == &widget || (nested && TS_SelectTableWidget(*nested, widget))) {
      // A nested table has made its own selection by now, so focus passed down through this cell
      // reaches the right widget.
      if (watch) Select(table, PlaceOf(table, i));
      return true;
    }
  }
  return false;
}

TS_Widget* TS_GetSelectedWidget(TS_Table& table) {
  TS_Widget* widget = WidgetAt(table, table.selection);
  auto* nested = dynamic_cast<TS_Table*>(widget);
  return nested ? TS_GetSelectedWidget(*nested) : widget;
}

// Adds up the heights of the rows it passes, selectable or not, until they reach the distance: 5
// over rows of height 2 passes three rows. A distance of 0 moves nothing.
bool TS_PageTableSelection(TS_Table& table, int distance) {
  const TS_Watch watch(table);
  const std::vector<int> heights = Measure(table).heights;
  const int rows = static_cast<int>(heights.size());
  const int step = distance > 0 ? +1 : -1;
  bool moved = false;
  int passed = 0;
  for (int row = table.selection.y + step;
       watch && row >= 0 && row < rows && passed < std::abs(distance); row += step) {
    passed += heights[row];
    if (const auto place = NearestInRow(table, row)) {
      Select(table, *place);
      moved = true;
    }
  }
  return moved;
}

}  // namespace tw
