#pragma once
// Inside of the drawing layer: where a device context draws. Not for use outside platform/.
#include "platform/Dc.h"
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

struct DcTarget {
    virtual ~DcTarget() = default;
    virtual QPainter* Painter() = 0;
    // Direct pixels, when the target is an image (the painter is ended first).
    virtual QImage* Image() { return nullptr; }
    virtual QTransform Base() const { return QTransform(); }
    virtual QSize Size() const = 0;
    // A limit every drawing keeps to (in the target's coordinates); false when there is none.
    virtual bool Bounds(QRegion&) const { return false; }
    virtual int Dpi() const { return 96; }
    // Printing: a document of pages (only printer targets have them).
    virtual BOOL StartDoc(LPCTSTR) { return FALSE; }
    virtual BOOL StartPage() { return FALSE; }
    virtual BOOL EndPage() { return FALSE; }
    virtual BOOL EndDoc() { return FALSE; }
    virtual BOOL AbortDoc() { return FALSE; }
};
