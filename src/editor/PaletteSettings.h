#pragma once
// What the floating text palette keeps between runs in "DrawWin.txt": six
// lines of decimal integers (left, top, font row, size row, text size,
// spell check 1 or 0). The font is kept by its row in the system's font list.
#include <QString>
#include <QStringList>

#include <optional>

struct PaletteSettings {
    int left = 0;
    int top = 0;
    int fontRow = -1;   // -1: none chosen
    int sizeRow = -1;   // -1: a typed size that no row holds
    int size = 18;
    bool spellCheck = false;

    static inline constexpr auto kFileName = "DrawWin.txt";

    // The settings the file's lines give. Nothing when the file is short or
    // damaged (one of its six lines does not begin with a number, or the text
    // size is not positive): the palette then opens with its defaults.
    // Lines after the sixth are ignored.
    static std::optional<PaletteSettings> fromLines(const QStringList& lines);
    // The file's text: six lines, each ended by LF.
    QString toText() const;

    // The font row to select among `fontCount` fonts: the stored row, or the
    // last font when the list has become shorter.
    int boundedFontRow(int fontCount) const;
};
