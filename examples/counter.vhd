-- Eight-bit up/down counter with synchronous load and terminal count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (
    WIDTH : positive := 8
  );
  port (
    clk     : in  std_logic;
    reset   : in  std_logic;                       -- asynchronous, active high
    enable  : in  std_logic;
    up      : in  std_logic;
    load    : in  std_logic;
    data    : in  std_logic_vector(WIDTH - 1 downto 0);
    count   : out std_logic_vector(WIDTH - 1 downto 0);
    at_end  : out std_logic
  );
end entity counter;

architecture rtl of counter is
  constant ALL_ONES : unsigned(WIDTH - 1 downto 0) := (others => '1');
  signal value      : unsigned(WIDTH - 1 downto 0);
begin

  /* The counter wraps around in both directions; at_end flags the
     value from which the next step wraps. */
  step : process (clk, reset)
  begin
    if reset = '1' then
      value <= (others => '0');
    elsif rising_edge(clk) then
      if load = '1' then
        value <= unsigned(data);
      elsif enable = '1' then
        case up is
          when '1'    => value <= value + 1;
          when others => value <= value - 1;
        end case;
      end if;
    end if;
  end process step;

  count  <= std_logic_vector(value);
  at_end <= '1' when (up = '1' and value = ALL_ONES) or (up = '0' and value = 0) else '0';

  assert WIDTH <= 32
    report "counter wider than 32 bits is not supported"
    severity failure;

end architecture rtl;
