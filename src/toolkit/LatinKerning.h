// Whether a font kerns Latin text laid out without naming its script, read
// from its positioning table the way OpenType shaping chooses the script.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace tk {

/// Whether Latin text is kerned when laid out without naming its script, as
/// OpenType shaping does it: by the positioning table when the font has one,
/// with the default script's kerning ('DFLT', else 'dflt', else 'latn'),
/// otherwise by the kerning table. The kerning table's pairs stand for the
/// positioning table's where the default script kerns as 'latn' does (the
/// values are the same in the fonts used); a font whose default script kerns
/// fewer pairs (DejaVu Sans kerns its Latin letters only under 'latn') is
/// laid out unkerned.
bool KernsLatinWithoutScript(FT_Face face);

}  // namespace tk
