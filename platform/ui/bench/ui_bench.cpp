// Costs of many controls: one figure a line.
#include "ui/app.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Reads the steady clock, so a change of the system time during a run can't distort a figure.
double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv) {
    ui::StartApp(argc, argv);
    ui::Form f("fBench");
    f.Move(0, 0, 12000, 9000);
    constexpr int kCount = 5000;

    auto t0 = std::chrono::steady_clock::now();
    ui::ControlArray<ui::Label> cells(f, "kCell");
    cells[0].SetBackStyle(ui::vbOpaque);
    // Element 0 exists from the start, so loading begins at 1; the highest index, 4999, fits the
    // int16_t that Load takes.
    for (int i = 1; i < kCount; ++i) {
        ui::Label& l = cells.Load(int16_t(i));
        // Fifty columns of 240 and a hundred rows of 90 fill the form's 12000 by 9000; i = 51
        // lands in column 1, row 1, at (240, 90).
        l.Move(float(i % 50) * 240, float(i / 50) * 90, 240, 90);
        l.SetCaption(std::to_string(i));
        l.SetVisible(true);
    }
    std::printf("load %d labels: %.1f ms\n", kCount, msSince(t0));

    t0 = std::chrono::steady_clock::now();
    f.Show();
    // Inside the timed span, because Show only queues painting that the event loop carries out.
    ui::DoEvents();
    std::printf("show and paint: %.1f ms\n", msSince(t0));

    t0 = std::chrono::steady_clock::now();
    for (int i = 1; i < kCount; ++i)
        cells[int16_t(i)].SetBackColor(i % 2 ? ui::vbWhite : ui::vbYellow);
    ui::DoEvents();
    std::printf("recolour and paint: %.1f ms\n", msSince(t0));

    // With nothing left to paint, this is the bare cost of a DoEvents call.
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i)
        ui::DoEvents();
    std::printf("10000 idle DoEvents: %.1f ms\n", msSince(t0));

    t0 = std::chrono::steady_clock::now();
    f.Unload();
    ui::DoEvents();
    std::printf("unload: %.1f ms\n", msSince(t0));
    return 0;
}
