// NxLedShape: a small coloured shape that plays one LED. Painting it a colour it already has
// costs nothing: a shape repaints only when its colours change.
#pragma once

#include <QWidget>
#include <cstdint>

enum class NxShapeKind : uint8_t { Rectangle, Ellipse };

class NxLedShape : public QWidget {
public:
    NxLedShape(NxShapeKind kind, QWidget* parent);

    // Fill and outline in colours of the form 0x00BBGGRR.
    void SetColours(uint32_t fill, uint32_t outline);
    uint32_t Fill() const { return fill_; }
    uint32_t Outline() const { return outline_; }
    NxShapeKind Kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NxShapeKind kind_;
    uint32_t fill_ = 0;
    uint32_t outline_ = 0;
};

// A colour of the form 0x00BBGGRR as Qt takes it.
QColor QColorOfBgr(uint32_t colour);
