// The toolkit's floor for the start-up benchmark: a plain Qt Widgets window
// of the calculator's size with the same kinds of controls (labels, masked
// and plain edits, a group of radio buttons, a push button, a tool button
// with a picture, group boxes, two pictures and a status bar), built the
// ordinary way with no layer of ours.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

namespace {

QPixmap picture(int width, int height, Qt::GlobalColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

template <class Widget>
Widget* place(Widget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Startup Floor"));
    window.setFixedSize(469, 253);

    QFont titleFont = window.font();
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    place(new QLabel(QStringLiteral("Tempirel 2.0"), &window), 2, 2, 140, 24)->setFont(titleFont);
    place(new QLabel(QStringLiteral("Frames"), &window), 191, 27, 34, 13);
    for (int row = 0; row < 3; ++row) {
        place(new QLabel(QStringLiteral("="), &window), 189, 45 + row * 47, 6, 13);
        place(new QLabel(QStringLiteral("0"), &window), 198, 46 + row * 47, 6, 13);
    }
    for (const int top : {39, 100}) {
        auto* edit = place(new QLineEdit(&window), 70, top, 76, 21);
        edit->setInputMask(QStringLiteral("00:00'00\\\"00;_"));
        edit->setText(QStringLiteral("00000000"));
    }
    auto* operations = place(new QGroupBox(&window), 50, 61, 122, 33);
    int left = 6;
    for (const char* name : {"+", "-", "x", "/"}) {
        place(new QRadioButton(QString::fromLatin1(name), operations), left, 8, 28, 20);
        left += 29;
    }
    place(new QPushButton(QStringLiteral("="), &window), 33, 137, 32, 20);
    place(new QLineEdit(QStringLiteral("00:00'00\"00"), &window), 69, 136, 91, 21)->setReadOnly(true);

    auto* others = place(new QGroupBox(QStringLiteral("Outros"), &window), 274, 2, 191, 166);
    auto* rate = place(new QGroupBox(QStringLiteral("Configurações"), others), 7, 15, 92, 44);
    place(new QLabel(QStringLiteral("Frames/s:"), rate), 8, 21, 47, 13);
    place(new QLineEdit(QStringLiteral("30"), rate), 61, 18, 21, 21);
    auto* about = place(new QGroupBox(QStringLiteral("Sobre"), others), 7, 61, 178, 101);
    place(new QLabel(QStringLiteral("Calculadora de Frames"), about), 8, 15, 135, 13);
    place(new QLabel(about), 11, 33, 91, 47)->setPixmap(picture(91, 47, Qt::darkBlue));
    place(new QLabel(QStringLiteral("www.example.org"), about), 12, 83, 89, 13);
    auto* help = place(new QToolButton(about), 128, 48, 33, 33);
    help->setIcon(QIcon(picture(19, 18, Qt::darkYellow)));

    place(new QLabel(&window), 0, 176, 468, 60)->setPixmap(picture(468, 60, Qt::darkCyan));
    auto* status = place(new QStatusBar(&window), 0, 234, 469, 19);
    status->showMessage(QStringLiteral("Conheça o Lantorra"));

    window.show();
    return QApplication::exec();
}
