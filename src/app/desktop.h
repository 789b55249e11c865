// What the programs ask of the desktop beyond their window: that the screensaver lets the
// display power down, and that the console shows the programs' UTF-8 text as written.
//
// Windows: GLFW's full-screen window asks the system to keep the display on for as long as it
// holds its monitor (the execution state ES_DISPLAY_REQUIRED), and takes that state again each
// time it takes its monitor back (after a monitor change or a restore); the screensaver hands
// it back once per frame. A console shows bytes in its output code page, which is seldom
// UTF-8: the application sets it to UTF-8 for the run and puts the old one back at exit.
// Output that goes to a file or a pipe is untouched either way. Elsewhere all of this is
// nothing: the display's power is the desktop's business and terminals speak UTF-8.
#pragma once

// Hands back whatever keeps the display on for the calling thread; the screensaver calls it
// once its window is up and after every event poll.
void let_display_sleep();

// Makes the console, if the program has one, show UTF-8 until end_console_text.
void begin_console_text();

// Puts back the console's code page that begin_console_text found.
void end_console_text();
