/*
 * Starts the application, installs the screen prompts, then shows the run-time error; a null
 * description becomes empty text.
 */
#include "ui/startbox.h"

#include "ui/app.h"
#include "ui/screenprompts.h"

void orvanta_start_error(int argc, char** argv, int32_t number, const char* description) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    ui::ShowRuntimeError(number, description ? description : "");
}
