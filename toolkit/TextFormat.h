#pragma once

// One integer through a printf-style format. The text lives in a string object released at
// the end of the frame: copy it to keep it longer.
const char* getFormatedString(const char* format, int number);
