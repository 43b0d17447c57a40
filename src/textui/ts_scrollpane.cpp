/*
 * Shows a child widget through a viewport that may be smaller than it. CalcSize fits both axes to
 * the child, Layout places the child shifted by the offsets, and Draw clips it to the viewport.
 * Keys go to the child first and scroll only if it leaves them. Scrolling changes just an offset;
 * the child moves at the next Layout.
 */
#include <algorithm>

#include "platform/keys.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_table.h"

namespace tw {
namespace {

constexpr int kWheelStep = 3;

// One direction of scrolling.
struct Axis {
  int requested = 0;  // The viewport's size, or 0 or less to follow the content.
  int viewport = 0;
  int range = 0;  // How much of the content does not fit.
  int offset = 0;

  bool HasBar() const { return range > 0; }

  // A viewport of 10 over content of 30 leaves a range of 20; a requested size of 0 takes all 30,
  // so no bar appears.
  void Fit(int content) {
    viewport = requested > 0 ? requested : content;
    range = std::max(content - viewport, 0);
  }

  // Returns whether the view moved, so a scrolling key at the end of the range stays unconsumed.
  bool ScrollTo(int target) {
    const int before = std::exchange(offset, std::clamp(target, 0, range));
    return offset != before;
  }

  bool ScrollBy(int change) { return ScrollTo(offset + change); }

  // Scrolls no further than it must to show a stretch of the content.
  void Reveal(int start, int length) {
    if (start < offset) {
      ScrollTo(start);
    } else if (start + length > offset + viewport) {
      // A viewport of 10 at offset 5 shows 5 to 14; a stretch of 2 at 17 ends at 19, so the offset
      // becomes 19 - 10 = 9.
      ScrollTo(start + length - viewport);
    }
  }

  void ClickBar(int position) {
    // The track loses a cell to each end button and one to the thumb.
    const int thumb_travel = viewport - 3;
    if (position == 0) {
      ScrollBy(-1);
    } else if (position == viewport - 1) {
      ScrollBy(+1);
    } else if (thumb_travel > 0) {
      // Maps the track onto the range, rounding up: with a viewport of 13 and a range of 25 the
      // travel is 10, so position 2 gives (25 + 9) / 10 = 3 and position 11 gives 25.
      ScrollTo(((position - 1) * range + thumb_travel - 1) / thumb_travel);
    }
  }
};

bool IsPageKey(int key) { return key == kKeyPageUp || key == kKeyPageDown; }

bool IsArrow(int key) {
  return key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight;
}

class ScrollPane : public TS_Widget {
 public:
  ScrollPane(int viewport_width, int viewport_height, TS_WidgetPtr child)
      : across_{viewport_width}, down_{viewport_height}, child_(std::move(child)) {
    child_->parent = this;
  }

  bool Selectable() override { return across_.HasBar() || down_.HasBar() || child_->Selectable(); }

  void CalcSize() override {
    child_->CalcSize();
    across_.Fit(child_->width);
    down_.Fit(child_->height);
    width = across_.viewport + down_.HasBar();
    height = down_.viewport + across_.HasBar();
    child_->width = std::max(child_->width, across_.viewport);
    child_->height = std::max(child_->height, down_.viewport);
  }

  void Layout() override {
    // The content may have shrunk since the last scroll, so the old offset is clamped to the new
    // range before it is used.
    across_.ScrollTo(across_.offset);
    down_.ScrollTo(down_.offset);
    child_->x = x - across_.offset;
    child_->y = y - down_.offset;
    child_->Layout();
  }

  void Draw() override {
    const int right = x + across_.viewport;
    const int bottom = y + down_.viewport;
    if (across_.HasBar()) {
      TS_DrawHorizScrollbar(x, bottom, across_.viewport, across_.offset, across_.range);
    }
    if (down_.HasBar()) TS_DrawVertScrollbar(right, y, down_.viewport, down_.offset, down_.range);
    TS_PushClipArea(x, right, y, bottom);
    TS_DrawWidget(*child_);
    TS_PopClipArea();
  }

  bool KeyPress(int key) override {
    // A key handler may destroy the pane; once the watch tests false, no member may be touched.
    const TS_Watch watch(*this);
    bool consumed = child_->KeyPress(key);
    if (!watch) return true;

    auto* table = dynamic_cast<TS_Table*>(child_.get());
    if (table && IsPageKey(key)) {
      const int page = down_.viewport - 1;
      consumed |= TS_PageTableSelection(*table, key == kKeyPageDown ? page : -page);
      if (!watch) return true;
    }
    if (table && (IsPageKey(key) || IsArrow(key))) RevealSelection(*table);
    return consumed || ScrollForKey(key);
  }

  void MousePress(TS_Point cell, int button) override {
    const int column = cell.x - x;
    const int row = cell.y - y;
    if (button == kTextWheelUp || button == kTextWheelDown) {
      // Without a vertical bar the wheel scrolls sideways; with neither bar the range is 0 and
      // nothing moves.
      Axis& axis = down_.HasBar() ? down_ : across_;
      axis.ScrollBy(button == kTextWheelDown ? kWheelStep : -kWheelStep);
    } else if (column < across_.viewport && row < down_.viewport) {
      // Layout has already shifted the child to screen cells, so the cell needs no conversion.
      child_->MousePress(cell, button);
    } else if (across_.HasBar() && row == down_.viewport && column < across_.viewport) {
      across_.ClickBar(column);
    } else if (down_.HasBar() && column == across_.viewport && row < down_.viewport) {
      down_.ClickBar(row);
    }
  }

  void FocusChanged() override { TS_SetWidgetFocus(child_.get(), focused); }

 private:
  void RevealSelection(TS_Table& table) {
    TS_Widget* selected = TS_GetSelectedWidget(table);
    // In a table of mere text the selection rests on a strut, which must not hold the view back.
    if (!selected || !selected->Selectable()) return;
    // The key may have changed the content, so sizes and positions are brought up to date first.
    // Subtracting the child's position below turns screen cells into content cells, whatever the
    // offset.
    CalcSize();
    Layout();
    across_.Reveal(selected->x - child_->x, selected->width);
    down_.Reveal(selected->y - child_->y, selected->height);
  }

  bool ScrollForKey(int key) {
    switch (key) {
      case kKeyUp:
        return down_.ScrollBy(-1);
      case kKeyDown:
        return down_.ScrollBy(+1);
      case kKeyLeft:
        return across_.ScrollBy(-1);
      case kKeyRight:
        return across_.ScrollBy(+1);
      case kKeyPageUp:
        return down_.ScrollBy(-down_.viewport);
      case kKeyPageDown:
        return down_.ScrollBy(down_.viewport);
      default:
        return false;
    }
  }

  Axis across_;
  Axis down_;
  TS_WidgetPtr child_;
};

}  // namespace

TS_WidgetPtr TS_NewScrollPane(int width, int height, TS_WidgetPtr child) {
  return std::make_unique<ScrollPane>(width, height, std::move(child));
}

}  // namespace tw
