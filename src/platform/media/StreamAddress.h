#pragma once

#include <QString>

// Whether `address` names a network stream that the media engine may open: a scheme of the list
// below (in any case), "://" and something after it. Everything else is refused: local files and
// plain paths, and mpv's internal schemes (edl://, memory://, av://, lavf://, ...), which would let a
// playlist entry read local files or build streams of its own. The address is looked at as it is:
// nothing is trimmed or decoded first, so what is checked is what mpv would be given.
bool isNetworkStreamAddress(const QString& address);
