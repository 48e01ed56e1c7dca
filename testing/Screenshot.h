#pragma once
#include <string>
class CWnd;
class QImage;
class QWidget;

// The window and its children as they are drawn now (offscreen as well).
QImage GrabWindow(CWnd* wnd);
// Saves the window to a PNG file under the build folder's "screenshots" (beside the suite folder,
// or the current folder when that is unknown); returns the full path, empty on failure.
std::string SaveWindowPng(CWnd* wnd, const std::string& fileName);
// The same for a Qt widget of the layer's own dialogs (file, print), and for an image.
std::string SaveWidgetPng(QWidget* widget, const std::string& fileName);
std::string SaveImagePng(const QImage& image, const std::string& fileName);
