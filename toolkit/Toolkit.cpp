// Anchor of the toolkit library; its classes live in their own files.
namespace toolkit {
int Anchor() { return 1; }
}
