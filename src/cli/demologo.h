#pragma once
// The demo company's logo: a simple drawing saved as the working directory's logo.bmp, which the
// listings print in their header.

#include <QString>

// Writes `file` unless it exists (a shop's own logo is never replaced); false when it could not be saved.
bool writeDemoLogo(const QString &file);
