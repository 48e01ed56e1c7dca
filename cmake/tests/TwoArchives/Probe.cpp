// The sum reveals which Shared was linked: 4 with First.cpp's, 5 with Second.cpp's.
int Shared();
int OnlyInSecond();
int Probe() {
    return Shared() + OnlyInSecond();
}
