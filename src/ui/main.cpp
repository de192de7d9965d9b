/*
 * The program entry point. It parses the arguments after the program name. On an error it prints
 * the message and usage and exits with code 2. Otherwise it starts DesktopProgram with the
 * program's folder and runs the Qt event loop.
 */
#include <QApplication>
#include <QTextStream>

#include "ui/desktop_program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QString error;
    // mid(1) drops the program's own name.
    const auto options = mv38::ui::ParseDesktopArguments(application.arguments().mid(1), error);
    if (!options) {
        QTextStream(stderr) << "mv38cps: " << error << "\nusage: mv38cps [FILE.dat] [--port P]\n";
        return 2;
    }
    mv38::ui::DesktopProgram program(*options, QCoreApplication::applicationDirPath().toStdString());
    program.Start();
    return application.exec();
}
