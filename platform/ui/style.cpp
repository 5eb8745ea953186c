// The widget style of the layer: Qt's Fusion look with the metrics of the Windows controls
// the layouts were designed for, so that captions fit the boxes they are given.
#include "ui/ui_private.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

namespace ui::detail {

namespace {

class WindowsMetrics : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        // The 13-pixel box of a check box or option button, its caption 4 pixels after it.
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndicator;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return kIndicatorSpacing;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

QStyle* NewWindowsMetricsStyle() {
    return new WindowsMetrics(QStyleFactory::create("Fusion"));
}

} // namespace ui::detail

namespace ui::detail {

int TitleWidth(const QString& title) {
    // The window manager's bold title font, and room for the icon, the close box and the
    // margins around them.
    QFont font = QApplication::font();
    font.setBold(true);
    const int bar = std::max(20, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return QFontMetrics(font).horizontalAdvance(title) + 4 * bar;
}

} // namespace ui::detail
