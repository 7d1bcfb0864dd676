// The floor of a small test for bench/run: a program that does nothing,
// linked as the checker is.
int main() { return 0; }
