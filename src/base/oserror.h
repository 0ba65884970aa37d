#pragma once
// The cause of a failed file operation, in Portuguese, from the system's error number (errno): what a
// shop manager reads in a message ("sem espaço no disco"), never the system's English text alone.

#include <QString>

QString osErrorText(int errorNumber);
