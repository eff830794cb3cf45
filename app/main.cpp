#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dovrane");
    QMainWindow w;
    w.setWindowTitle("Dovrane");
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
