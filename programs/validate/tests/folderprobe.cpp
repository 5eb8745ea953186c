// Run from a copy of the program folder by standalone_test: validate's Components and
// Versions checks as its window lists them, an error report as a line "crash: NUMBER TEXT"
// in place of the crash box, then "loaded:" and the file of every library the process
// loaded, one a line.
#include "programs/validate/fmain.h"

#include "frame/bmain.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdio>
#include <link.h>
#include <unistd.h>

namespace {

void print_list(validate::fMain& window) {
    for (int32_t i = 0; i < window.kList.ListCount(); ++i)
        std::printf("%s\n", window.kList.List(i).c_str());
}

int print_library(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && *info->dlpi_name) std::printf("%s\n", info->dlpi_name);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ui::StartApp(argc, argv);
    BMain::InitGlobals("validate");
    frame::cdebug::ShowCrash = [](const frame::CrashReport& report) {
        std::printf("crash: %d %s\n", report.ErrorNumber, report.ErrorText.c_str());
    };
    validate::fMain window;
    window.Show();
    ui::test::ChooseMenu(window.mnuCC);
    print_list(window);
    ui::test::ChooseMenu(window.mnuCV);
    print_list(window);
    std::printf("loaded:\n");
    dl_iterate_phdr(print_library, nullptr);
    std::fflush(stdout);
    _exit(0); // the window stays: the probe only reports
}
