// Supplies a Shared that returns 1, where Second.cpp's returns 2.
int Shared() {
    return 1;
}
