#pragma once

#include <QString>

// The file of certificate authorities that the media engine checks TLS streams against: the
// system's bundle where the system keeps one as a file, the empty text where the engine's TLS
// library reads the system's own store instead (Windows) or where no bundle file is found (the
// engine then still verifies, against its library's default trust).
QString systemCaBundle();
