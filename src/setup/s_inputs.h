// The widgets that take a key or a mouse button to bind. Each emits "set" when it bound one that
// should be taken from the other actions of its group: Shift held while the edit starts keeps
// such duplicates.
#pragma once

#include <memory>
#include <string_view>

#include "textui/ts_table.h"
#include "textui/ts_widget.h"

namespace tw {

inline constexpr std::string_view kSignalSet = "set";

class BindingInput : public TS_Widget {
 public:
  BindingInput(int& variable, int width, int none)
      : variable(variable), width_(width), none_(none) {}

  bool Selectable() override { return true; }
  void CalcSize() override;
  void Draw() override;
  bool KeyPress(int key) override;
  void MousePress(TS_Point cell, int button) override;

  int& variable;
  bool check_duplicates = false;

 protected:
  virtual std::string Text() const = 0;
  virtual void Prompt() = 0;
  // Stores a binding, and lets the group know.
  void Bind(int value);

 private:
  int width_;
  int none_;  // The value that Backspace and Delete store.
};

std::unique_ptr<BindingInput> NewKeyInput(int& variable);
std::unique_ptr<BindingInput> NewMouseInput(int& variable);

// A label and the input, whose "set" clears equal bindings of the variable's group.
void AddKeyRow(TS_Table& table, std::string_view label, int& variable);
void AddMouseButtonRow(TS_Table& table, std::string_view label, int& variable);

// Zeroes the other keys of each group that holds the variable and that bind the same key.
void ClearDuplicateKeys(int& variable);
// Sets the other mouse actions that use the same button to none.
void ClearDuplicateMouseButton(int& variable);

}  // namespace tw
