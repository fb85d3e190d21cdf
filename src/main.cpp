#include "platform/Application.h"

int main(int argc, char** argv)
{
    velmora::Application app(argc, argv);
    return 0;
}
