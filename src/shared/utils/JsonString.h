#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Appends `utf8` as a JSON string literal: in quotes, with quotes, backslashes and control
// characters escaped and everything else copied as it is. The bytes must be valid UTF-8 (a caller
// with foreign bytes repairs them first) for the output to be valid JSON.
void appendJsonString(QByteArray& out, QByteArrayView utf8);
