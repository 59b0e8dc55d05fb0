-- The Flower shop's order rows, read through the Flower scene's second connection.

CREATE TABLE OrderManagementTable (
  LevelNo      INTEGER,
  PatienceTime INTEGER,
  NoOfProducts INTEGER,
  Product1     TEXT,
  Product2     TEXT,
  Product3     TEXT
);
