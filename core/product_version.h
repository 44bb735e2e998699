#pragma once

#include <QString>

// The program's version as the build states it ("3.3.0.0").
QString ProductVersion();
