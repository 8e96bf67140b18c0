#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// Lettering as outlines of Liberation Sans Bold, loaded from the font file itself so that the
// pictures come out the same whatever fonts the machine offers.
namespace artwork {

// The text's outline, stretched so that its ink fills the box exactly.
QPainterPath textInBox(const QString& text, const QRectF& box);

// The letters at the box's height, spread over its width with equal gaps between them.
QPainterPath spacedTextInBox(const QString& text, const QRectF& box);

}  // namespace artwork
