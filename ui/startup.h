#pragma once

class QApplication;
class TForm1;
class TForm2;
class TForm4;
class TForm5;
class SoundPlayer;

// The four windows, created once at start-up and alive until the program
// exits: shown and hidden, never created again.
extern TForm1* Form1;  // main window, the calculator
extern TForm2* Form2;  // closing window
extern TForm4* Form4;  // cumulative probability graph
extern TForm5* Form5;  // density graph with the interval
// Plays both graphs' sounds, one at a time; made before the windows, gone after them.
extern SoundPlayer* GraphSound;

// Settings the windows rely on: the application's identity, and the decimal
// separator starts as the system's. The application's font stays the
// desktop's, for boxes and dialogs; each window sets its designed one.
void InitializePlatform(QApplication& app);

// Creates the windows in their fixed order; creating the main window fills
// its fields before the other windows exist.
void CreateForms();
void DestroyForms();

// Shows the main window, active, with the focus in the DF field.
void ShowMainWindow();

// The whole program: set-up, the event loop until the closing window ends it.
int RunCalculator(QApplication& app);
