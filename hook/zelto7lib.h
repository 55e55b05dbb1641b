/* The capture library: watches the mouse of the whole X display and, when a
   double-click ends (the next release of the left button), tells the
   vocabulary window by setting its title (WM_NAME) to "CAPTURE". The window
   is the client window whose WM_CLASS class is "TVocabularyForm" and whose
   WM_NAME is "ZeltoVocabularyForm". The double-clicked word is then in the
   PRIMARY selection, where the program takes it from.

   Only mouse button presses and releases are ever recorded, never keys. */
#ifndef ZELTO7LIB_H
#define ZELTO7LIB_H

#if defined(ZELTO7LIB_BUILDING)
#define ZELTO7LIB_EXPORT __attribute__((visibility("default")))
#else
#define ZELTO7LIB_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Starts watching the mouse on a thread of its own, with connections of its
   own to the display named by DISPLAY. The connections and the recording are
   set up before it returns: when the display cannot be opened, has no RECORD
   extension or refuses the recording, the error callback receives "hmmm.."
   with the title "ERROR" (stderr when no callback is set) before it returns.
   While a watch runs, a second call changes nothing. */
ZELTO7LIB_EXPORT void sethook(void);

/* Ends the watch: stops the recording, joins the thread and closes the
   connections. Nothing happens when no watch runs. */
ZELTO7LIB_EXPORT void removehook(void);

/* The desktop's double-click time in milliseconds for the next sethook
   (0: the default of 400 ms). */
ZELTO7LIB_EXPORT void zelto7_set_double_click_time(unsigned milliseconds);

/* Where sethook's failure goes; called on the thread that called sethook,
   before sethook returns. A null callback sends it to stderr again. */
typedef void (*zelto7_error_callback)(const char* text, const char* title, void* user);
ZELTO7LIB_EXPORT void zelto7_set_error_callback(zelto7_error_callback callback, void* user);

#ifdef __cplusplus
}
#endif

#endif
