#pragma once
#include <string>
class CWnd;

// What a user would see as cut or covered in a window as it is laid out now: each visible static,
// check box, radio or push button (in the window and its child windows) whose text is wider than
// the control, that shows a wrapped line cut across, or that its window's edge cuts; and each pair
// of visible sibling controls that overlap where one of them shows text (a frame around the other
// does not count, unless a group box's frame crosses the text inside it). One readable line per
// fault, empty when the layout is sound.
std::string LayoutFaults(CWnd* window);
