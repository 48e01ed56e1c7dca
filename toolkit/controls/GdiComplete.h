#pragma once
// The layer's CBitmap, CFont and CRgn hold Qt objects through unique_ptr with inline default
// constructors, so a class holding one of them by value needs the Qt types complete.
#include "platform/Gdi.h"
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QRegion>
