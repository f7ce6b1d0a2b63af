// Process entry. The start-up sequence lives in the system folder.
int QelMain(int argc, char** argv);

int main(int argc, char** argv)
{
    return QelMain(argc, argv);
}
