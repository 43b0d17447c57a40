// Tables lay widgets out in rows and move a selection among them; a scroll pane shows part of one.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "textui/ts_label.h"
#include "textui/ts_widget.h"

namespace tw {

struct TS_Table : TS_Widget {
  explicit TS_Table(int column_count);

  bool Selectable() override;
  void CalcSize() override;
  void Draw() override;
  bool KeyPress(int key) override;
  void MousePress(TS_Point cell, int button) override;
  void Layout() override;
  void FocusChanged() override;

  // Fills the next cell. A separator replaces one just before it.
  void Append(TS_WidgetPtr widget);

  // Row by row; a cell may be empty. The first row is struts that hold the minimum column widths.
  std::vector<TS_WidgetPtr> cells;
  int columns = 1;
  TS_Point selection;  // column and row
};

std::unique_ptr<TS_Table> TS_NewTable(int columns);

// Empties the table and gives it a new number of columns; its place and its handlers stay.
void TS_InitTable(TS_Table& table, int columns);

// Destroys the widgets, and keeps the columns and their widths.
void TS_ClearTable(TS_Table& table);

// Minimum widths; columns without one get 0.
void TS_SetColumnWidths(TS_Table& table, std::initializer_list<int> widths);

// Leaves the next cell empty.
inline void TS_AddWidget(TS_Table& table, std::nullptr_t) { table.Append(nullptr); }

// Fills the next cell, and returns the widget for a caller that goes on using it.
template <typename Widget>
Widget& TS_AddWidget(TS_Table& table, std::unique_ptr<Widget> widget) {
  Widget& added = *widget;
  table.Append(std::move(widget));
  return added;
}

// Searches nested tables too, and selects the cells that lead to the widget.
bool TS_SelectTableWidget(TS_Table& table, const TS_Widget& widget);

// Follows the selection through nested tables.
TS_Widget* TS_GetSelectedWidget(TS_Table& table);

// Moves the selection down (or up, when negative) by about so many screen rows; true when it moved.
bool TS_PageTableSelection(TS_Table& table, int distance);

// A viewport size of 0 or less takes the child's.
TS_WidgetPtr TS_NewScrollPane(int width, int height, TS_WidgetPtr child);

// In the lists below a cell is a widget, a text (which becomes a label) or nullptr (empty).
template <typename Cell>
TS_WidgetPtr TS_ToCell(Cell&& cell) {
  if constexpr (std::is_convertible_v<Cell, TS_WidgetPtr>) {
    return std::forward<Cell>(cell);
  } else {
    return TS_NewLabel(cell);
  }
}

template <typename... Cells>
void TS_AddWidgets(TS_Table& table, Cells&&... cells) {
  (table.Append(TS_ToCell(std::forward<Cells>(cells))), ...);
}

// A table of one row.
template <typename... Cells>
std::unique_ptr<TS_Table> TS_NewRow(Cells&&... cells) {
  auto table = TS_NewTable(sizeof...(cells));
  TS_AddWidgets(*table, std::forward<Cells>(cells)...);
  return table;
}

// A table with a column for each of the minimum widths.
template <typename... Cells>
std::unique_ptr<TS_Table> TS_NewGrid(std::initializer_list<int> widths, Cells&&... cells) {
  auto table = TS_NewTable(static_cast<int>(widths.size()));
  TS_SetColumnWidths(*table, widths);
  TS_AddWidgets(*table, std::forward<Cells>(cells)...);
  return table;
}

}  // namespace tw
