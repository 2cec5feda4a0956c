#pragma once

// The about button's glyph, 19 x 18 pixels, written by
// tools/draw-artwork: each pixel an index into the palette, top row first.
// Draw it again there rather than edit it here.

#include <QRgb>

namespace tempirel::window::helpglyph {

inline constexpr int Width = 19;
inline constexpr int Height = 18;

inline constexpr QRgb Palette[16] = {
    0xFF000000, // black
    0xFF800000, // maroon
    0xFF008000, // green
    0xFF808000, // olive
    0xFF000080, // navy
    0xFF800080, // purple
    0xFF008080, // teal
    0xFFC0C0C0, // silver
    0xFF808080, // grey
    0xFFFF0000, // red
    0xFF00FF00, // lime
    0xFFFFFF00, // yellow
    0xFF0000FF, // blue
    0xFFFF00FF, // fuchsia
    0xFF00FFFF, // aqua
    0xFFFFFFFF, // white
};

inline constexpr unsigned char Pixels[Height][Width] = {
    { 7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7},
    { 7,  7,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  7,  7,  7,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5,  5,  5,  5,  5,  5,  5,  0,  0,  7,  7,  7,  7},
    { 7,  7,  0,  5,  0,  5, 11, 11, 11, 11,  5,  5,  5,  0, 15,  0,  7,  7,  7},
    { 7,  7,  0,  5,  0, 11, 11,  3,  3, 11, 11,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  3,  3,  5, 11, 11,  3,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5,  5, 11, 11,  3,  3,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5, 11, 11,  3,  3,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5, 11, 11,  3,  5,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5,  5,  3,  3,  5,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5, 11, 11,  5,  5,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5,  5,  3,  3,  5,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  5,  0,  5,  5,  5,  5,  5,  5,  5,  5,  0, 15,  8,  0,  7,  7},
    { 7,  7,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 15,  8,  0,  7,  7},
    { 7,  7,  7,  0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,  8,  0,  7,  7},
    { 7,  7,  7,  7,  0,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  0,  7,  7},
    { 7,  7,  7,  7,  7,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  7,  7},
    { 7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7},
};

} // namespace tempirel::window::helpglyph
