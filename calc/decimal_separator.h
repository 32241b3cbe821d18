#pragma once

// The process-wide decimal separator: the one character that StrToFloat
// accepts and Format writes. The program sets it to the system's at start-up;
// StringToFloat changes it only for the length of its second attempt.
inline char DecimalSeparator = '.';
