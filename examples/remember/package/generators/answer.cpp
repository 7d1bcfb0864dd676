// The answer of a test of remember, which no submission writes, since each
// talks to the interactor: empty, for the interactor judges by the input.
// examples/make_tests takes a package's answers from generators/answer.cpp
// where there is one.
int main() {}
