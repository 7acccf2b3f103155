// Preparing the application before the first window shows text (folders, built-in localization files,
// options, interface language), and re-localizing the windows that are open.
#pragma once

// Initialize_App has run.
extern bool App_Initialized;

void Initialize_App();
// Re-applies the interface language to every long-lived window that exists, shown or not.
void Localize_Open_Forms();
