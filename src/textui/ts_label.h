// Widgets that take no input: labels, separators and struts. Texts are UTF-8, and are copied.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textui/ts_widget.h"

namespace tw {

struct TS_Label : TS_Widget {
  void CalcSize() override;
  void Draw() override;

  std::vector<std::string> lines;
  std::optional<TS_Color> foreground;  // Without one, the window's colour.
};

// A line across the window, with a title unless that is empty.
struct TS_Separator : TS_Widget {
  void CalcSize() override;
  void Draw() override;

  std::string title;
};

// Empty space.
struct TS_Strut : TS_Widget {
  void CalcSize() override;
  void Draw() override {}

  int min_width = 0;
  int min_height = 0;
};

// Line feeds split the text into lines.
std::unique_ptr<TS_Label> TS_NewLabel(std::string_view text);
void TS_SetLabel(TS_Label& label, std::string_view text);
void TS_SetLabelForeground(TS_Label& label, TS_Color color);

std::unique_ptr<TS_Separator> TS_NewSeparator(std::string_view title = {});
void TS_SetSeparatorTitle(TS_Separator& separator, std::string_view title);

std::unique_ptr<TS_Strut> TS_NewStrut(int width, int height);

}  // namespace tw
