// Anchor for targets whose real sources live elsewhere.
