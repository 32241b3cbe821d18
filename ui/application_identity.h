#pragma once

#include <QString>

class QApplication;

// The title on the task bar entry and on every message and error box.
inline const QString kApplicationTitle = QStringLiteral("Student's t-test calculator");

// Title, version and icon of the application, set once before any window exists.
void SetApplicationIdentity(QApplication& app);
