"""The City: streets, the town hall and its parks."""


def build(m):
    pass
