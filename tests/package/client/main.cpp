#include <Cs/Cs.h>
#include <VELT/Base.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("client ran %s\n", "hello");
    return 0;
}
